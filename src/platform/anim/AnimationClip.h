#pragma once
// An animation clip as content data (content/anims/NAME.json): a duration, whether it loops,
// tracks of keyframes (one child path and one property each) and named events.
//
//     {"duration": 1.0, "loop": true,
//      "tracks": [{"path": "Main/Head", "property": "rotation", "interpolation": "smooth",
//                  "keys": [[0, 0], [0.5, 8], [1, 0]]}],
//      "events": [{"time": 0.45, "name": "SFX_Dig"}]}
//
// Properties: "x", "y" (local position), "rotation" (degrees), "scaleX", "scaleY", "active"
// (a value of 0.5 or more shows the object; never interpolated) and "alpha" (the first
// gp::Fadeable component of the object). Interpolation is "linear" (default) or "smooth"
// (ease in and out between keys, flat at each key).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gp {

class AnimationClip {
  public:
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Active, Alpha };
    enum class Interpolation { Linear, Smooth };
    struct Key {
        float time = 0;
        float value = 0;
    };
    struct Track {
        std::string path;  // relative to the animated object; "" is the object itself
        Property property = Property::X;
        Interpolation interpolation = Interpolation::Linear;
        std::vector<Key> keys;  // sorted by time
        // The track's value at `time` (clamped to the first and last keys).
        float Sample(float time) const;
    };
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  // sorted by time

    // Parses a clip; problems are appended to `errors` (one line each) and the parts that are
    // sound are kept. nullptr when the document is not a clip at all.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& name,
                                                   std::vector<std::string>& errors);
    // The clip content/anims/NAME.json under `contentDir`, loaded once and cached; nullptr (logged
    // once) when the file is missing or broken.
    static std::shared_ptr<const AnimationClip> Load(const std::string& contentDir, const std::string& name);
    // Forgets cached clips (tests that rewrite files).
    static void ClearCache();
};

}  // namespace gp
