/*
 * Builds the address of one sheet's cell range and turns the service's JSON reply into table
 * items. ParseReply fills a local table and moves it to the caller only after the whole reply is
 * read, so a failure leaves `out` untouched and puts a message in `error`. One malformed row or
 * cell rejects the entire reply.
 */
#include "game/core/localization/SpreadsheetImport.h"

#include "engine/io/JsonDocument.h"

namespace SpreadsheetImport {

std::string RequestUrl(std::string_view host, std::string_view sheetId) {
    std::string url(host);
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += "/v4/spreadsheets/";
    url += sheetId;
    url += kRange;
    return url;
}

bool ParseReply(std::string_view reply, LocalizationData& out, std::string& error) {
    auto doc = engine::JsonDocument::Parse(reply);
    if (!doc) {
        error = doc.error().ToString();
        return false;
    }
    engine::JsonValue rows = doc->root()["values"];
    if (!rows.isArray() || rows.size() == 0) {
        error = "the reply has no rows of values";
        return false;
    }
    LocalizationData data;
    for (size_t r = 0; r < rows.size(); ++r) {
        engine::JsonValue row = rows[r];
        if (!row.isArray()) {
            error = row.Error("a row must be a list of cells").ToString();
            return false;
        }
        std::string cells[10];
        // A row of 12 cells is read up to index 9, and its last two cells are ignored without an
        // error.
        for (size_t c = 0; c < 10 && c < row.size(); ++c) {
            auto text = row[c].AsString();
            if (!text) {
                error = text.error().ToString();
                return false;
            }
            cells[c] = *text;
        }
        // Tested after the cells are read, so a cell that fails AsString rejects the reply even in
        // a row without a key.
        if (cells[0].empty()) continue;
        data.LocalizationItems.push_back(TextItem{cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6],
                                                  cells[7], cells[8], cells[9]});
    }
    if (data.LocalizationItems.empty()) {
        error = "the reply has no rows with a key";
        return false;
    }
    out = std::move(data);
    return true;
}

}  // namespace SpreadsheetImport
