// What a clip's name says: "Root_Run" moves the whole body, "Node_Eye_Wink" only "Node_Eye".
#pragma once

#include <string>

namespace dralm::ClipNames {

inline constexpr int BodyLayer = 0;
inline constexpr int PartLayer = 1;

inline bool MovesBody(std::string_view clip) {
    return clip.find("Root_") != clip.npos;
}

inline bool MovesPart(std::string_view clip) {
    return clip.find("Node_") != clip.npos;
}

/// The name up to its second "_", or all of it.
inline std::string PartOf(const std::string& clip) {
    return clip.substr(0, clip.find('_', clip.find('_') + 1));
}

}  // namespace dralm::ClipNames
