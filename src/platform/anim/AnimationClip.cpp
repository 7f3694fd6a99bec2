/*
 * Turns clip JSON into keyframe tracks and events, and samples a track at a given time. Load
 * builds a path from the content folder and the clip name, looks in a process-wide cache, and on a
 * miss reads the file and hands the parsed JSON to FromJson. FromJson collects problems as text
 * instead of throwing them, so one bad track or key does not cost the whole clip. It also sorts
 * keys and events by time, which Sample's binary search and the order of event delivery rely on.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/system/Log.h"

namespace gp {

namespace {
// Authored spelling of each property, case-sensitive. A name that is not in this table makes
// FromJson report the track and drop it.
const std::map<std::string, AnimationClip::Property> kProperties = {
    {"x", AnimationClip::Property::X},
    {"y", AnimationClip::Property::Y},
    {"rotation", AnimationClip::Property::Rotation},
    {"scaleX", AnimationClip::Property::ScaleX},
    {"scaleY", AnimationClip::Property::ScaleY},
    {"active", AnimationClip::Property::Active},
    {"alpha", AnimationClip::Property::Alpha}};

// Keyed by full file path, so the same clip name under two content folders gives two entries. The
// function-local static is built on first use.
std::map<std::string, std::shared_ptr<const AnimationClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
    return cache;
}

// Clip names stay inside the content folder.
bool SafeClipName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // The test is <= so that a trailing slash is still examined: for "a/" the second round starts
    // at 2, equal to the size, finds an empty part and rejects the name.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}
}  // namespace

// Finds the two keys around the time by binary search and blends between them; the keys must
// already be sorted.
float AnimationClip::Track::Sample(float time) const {
    if (keys.empty()) return 0;
    // These two clamps also guarantee that the search below lands strictly inside the list, so
    // both the key found and the one before it exist.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The last key at or before `time`.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    // On/off values step: the earlier key holds until the next one is reached.
    if (property == Property::Active) return a.value;
    float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1;
    // Smoothstep, with zero slope at both ends. Between keys [0, 0] and [0.5, 8] at time 0.125, u
    // is 0.25: linear gives 2, while smooth turns u into 0.15625 and gives 1.25.
    if (interpolation == Interpolation::Smooth) u = u * u * (3 - 2 * u);
    return a.value + (b.value - a.value) * u;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& name,
                                                       std::vector<std::string>& errors) {
    if (!j.is_object()) {
        errors.push_back("a clip must be a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // Starts at zero, so keys with negative times cannot produce a negative duration.
    float lastTime = 0;
    if (j.contains("loop")) {
        if (j["loop"].is_boolean())
            clip->loop = j["loop"].get<bool>();
        else
            errors.push_back("loop: expected true or false");
    }
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array())
            errors.push_back("tracks: expected a list");
        else {
            const auto& tracks = j["tracks"];
            for (size_t i = 0; i < tracks.size(); ++i) {
                const auto& t = tracks[i];
                // Prefix for messages, such as "tracks[2]", so an author can find the faulty
                // entry.
                std::string at = "tracks[" + std::to_string(i) + "]";
                if (!t.is_object()) {
                    errors.push_back(at + ": expected an object");
                    continue;
                }
                Track track;
                if (t.contains("path")) {
                    if (t["path"].is_string())
                        track.path = t["path"].get<std::string>();
                    else
                        errors.push_back(at + ".path: expected a string");
                }
                std::string prop = t.contains("property") && t["property"].is_string()
                                       ? t["property"].get<std::string>()
                                       : "";
                auto p = kProperties.find(prop);
                if (p == kProperties.end()) {
                    errors.push_back(at + ".property: unknown property \"" + prop + "\"");
                    continue;
                }
                track.property = p->second;
                if (t.contains("interpolation")) {
                    std::string mode =
                        t["interpolation"].is_string() ? t["interpolation"].get<std::string>() : "";
                    // An unknown mode is reported but the track is kept with its linear default.
                    if (mode == "smooth")
                        track.interpolation = Interpolation::Smooth;
                    else if (mode != "linear")
                        errors.push_back(at + ".interpolation: expected \"linear\" or \"smooth\"");
                }
                if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) {
                    errors.push_back(at + ".keys: expected a list of [time, value]");
                    continue;
                }
                for (const auto& k : t["keys"]) {
                    if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
                        track.keys.push_back({k[0].get<float>(), k[1].get<float>()});
                    } else if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_boolean()) {
                        // Booleans become 1 or 0, so [0.3, true] is stored as value 1, on the same
                        // scale as numeric keys.
                        track.keys.push_back({k[0].get<float>(), k[1].get<bool>() ? 1.0f : 0.0f});
                    } else {
                        errors.push_back(at + ".keys: expected [time, value], found " + k.dump());
                    }
                }
                // Stable, so keys with equal times keep their authored order. Between the outer
                // keys that makes an instant jump: Sample uses the last key of such a group from
                // that time on.
                std::stable_sort(track.keys.begin(), track.keys.end(),
                                 [](const Key& a, const Key& b) { return a.time < b.time; });
                // When each key was malformed nothing is left to sample, so the track is dropped.
                // This must come before back() below.
                if (track.keys.empty()) continue;
                lastTime = std::max(lastTime, track.keys.back().time);
                clip->tracks.push_back(std::move(track));
            }
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array())
            errors.push_back("events: expected a list");
        else {
            for (const auto& e : j["events"]) {
                if (e.is_object() && e.contains("time") && e["time"].is_number() && e.contains("name") &&
                    e["name"].is_string()) {
                    clip->events.push_back({e["time"].get<float>(), e["name"].get<std::string>()});
                    lastTime = std::max(lastTime, clip->events.back().time);
                } else {
                    errors.push_back("events: expected {\"time\": seconds, \"name\": text}, found " +
                                     e.dump());
                }
            }
            // Animator walks this list from front to back, so the order here is the order in which
            // events are delivered. Events at the same time keep their authored order.
            std::stable_sort(clip->events.begin(), clip->events.end(),
                             [](const Event& a, const Event& b) { return a.time < b.time; });
        }
    }
    // Without a duration the clip lasts until its last key or event.
    clip->duration = lastTime;
    if (j.contains("duration")) {
        // A rejected value leaves the derived duration in place. An accepted one may be shorter
        // than the last key, and playback then ends or wraps before reaching it.
        if (j["duration"].is_number() && j["duration"].get<float>() >= 0)
            clip->duration = j["duration"].get<float>();
        else
            errors.push_back("duration: expected a number of seconds >= 0");
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& contentDir,
                                                         const std::string& name) {
    std::string file = contentDir + "/anims/" + name + ".json";
    auto& cache = Cache();
    // A cached nullptr counts as a hit, so a missing or broken file is not opened again until
    // ClearCache.
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    std::shared_ptr<const AnimationClip> result;
    if (!SafeClipName(name)) {
        Log::WarnOnce("clip:" + file, "animation clip \"" + name + "\": not a valid clip name");
    } else {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Log::WarnOnce("clip:" + file, "missing animation clip \"" + name + "\" (" + file + ")");
        } else {
            try {
                nlohmann::json j = nlohmann::json::parse(in);
                std::vector<std::string> errors;
                result = FromJson(j, name, errors);
                // These problems are only warnings; the clip is still returned with its usable
                // parts.
                for (const auto& e : errors) Log::Warn("content: " + file + ": " + e);
            } catch (const std::exception& e) {
                Log::WarnOnce("clip:" + file, "animation clip " + file + " is not valid JSON: " + e.what());
            }
        }
    }
    // Failures are stored as well as successes.
    cache[file] = result;
    return result;
}

// Clips already handed out stay alive through their shared pointers; only later Load calls read
// the files again.
void AnimationClip::ClearCache() {
    Cache().clear();
}

}  // namespace gp
