#pragma once
// Turning the spreadsheet service's reply into the localization table (the authoring-time import tool).

#include <string>
#include <string_view>

#include "game/core/localization/LocalizationData.h"

namespace SpreadsheetImport {

// Columns A to J from row 2: the sheet's first row is its header.
constexpr const char* kRange = "/values/A2:J";
// The service reads its key from this request header; the key itself is never content or logged.
constexpr const char* kKeyHeader = "X-Goog-Api-Key";

std::string RequestUrl(std::string_view host, std::string_view sheetId);

// Rows become items: cells 0..9 are the key and the English, Russian, French, German, Spanish, Arabic,
// Portuguese, Indonesian and Turkish texts. The service leaves out empty cells at the end of a row, so
// short rows are padded with empty texts (the content check then names what is missing). Rows without a
// key are skipped. False with a message when the reply is broken or holds no rows: the table on disk must
// not be replaced by nothing.
bool ParseReply(std::string_view reply, LocalizationData& out, std::string& error);

}  // namespace SpreadsheetImport
