/*
 * Names a parameter's type from the variant's index, so the cases follow the order of its
 * alternatives.
 */
#include "engine/sdk/analytics/AnalyticsParam.h"

namespace engine::sdk {

const char* AnalyticsParam::typeName() const {
    switch (value.index()) {
        case 0:
            return "text";
        case 1:
            return "int64";
        default:
            return "double";
    }
}

}  // namespace engine::sdk
