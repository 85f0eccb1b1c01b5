/*
 * Gives backend kinds printable names; a value outside the enum, such as one made by a cast,
 * yields "unknown".
 */
#include "engine/audio/AudioSettings.h"

namespace engine {

const char* ToString(AudioBackendKind kind) {
    switch (kind) {
        case AudioBackendKind::OpenAL:
            return "OpenAL";
        case AudioBackendKind::Null:
            return "Null";
        case AudioBackendKind::Loopback:
            return "Loopback";
    }
    return "unknown";
}

}  // namespace engine
