#pragma once
// One declaration of a component's authored fields serves loading it from a content file,
// checking the content, and dumping it for debugging:
//
//     void Plot::Describe(gp::Fields& f) {
//         UsefulArea::Describe(f);
//         f("point", point);                          // a Handle<SceneObject>: a path
//         f.Asset("sprites", sprites, gp::AssetKind::Sprite);
//     }
//
// Supported field types: bool, integers, float, double, std::string, Vec2 ([x, y]), Color
// ("#rrggbb[aa]" or [r, g, b, a]), enums with EnumNames<E>, std::vector and std::map<string, T>
// of those, nested records with a `void Describe(Fields&)` member, Handle<SceneObject> and
// Handle<SomeComponent> (written as paths, resolved once the whole scene or template exists).
// Paths are relative to the component's object ("Main/Hand"), may climb with "..", or start at
// the scene's root with "/" ("/Manager/Canvas2") or at the persistent root with "~/".
#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"
#include "platform/scene/SceneObject.h"

namespace gp {

class SceneObject;
class Component;
class World;

// Names of an enum's values, in value order starting at 0. Specialise for each authored enum:
//   template <> struct gp::EnumNames<game::DecType> {
//       static constexpr std::array<const char*, 6> names{"wall", "floor", ...}; };
template <class E>
struct EnumNames;

enum class AssetKind { Sprite, Template, Sound, Music, Clip, Font, Scene };

// One problem found while loading or checking content: where it is and what is wrong.
struct ContentError {
    std::string file;
    std::string where;  // object path and field, e.g. "Farm/plot2 Plot.point"
    std::string message;
};

// What loading needs around the fields: where we are, where errors go, how paths and assets
// are resolved. The scene loader owns one per file.
struct FieldContext {
    std::string file;
    SceneObject* object = nullptr;         // the object whose component is being described
    std::string componentType;
    std::vector<ContentError>* errors = nullptr;
    // Deferred reference fixes, run once the whole scene or template exists.
    std::vector<std::function<void()>>* pendingRefs = nullptr;
    // Tells whether an asset exists (the checker and the run-time loader both set it).
    std::function<bool(AssetKind, const std::string&)> assetExists;
    // The world the paths resolve in (set by the loader; falls back to object->world()).
    World* world = nullptr;
    // Prefix of the field names of a nested record being loaded ("stages[2].").
    std::string fieldPrefix;

    void Error(const std::string& field, const std::string& message) const;
    // Resolves a path from `object` as described above; nullptr when nothing matches.
    SceneObject* ResolvePath(const std::string& path) const;
};

class Fields {
public:
    enum class Mode { Load, Dump };

    Fields(Mode mode, nlohmann::json& node, FieldContext* ctx) : mode_(mode), node_(node), ctx_(ctx) {}
    Mode mode() const { return mode_; }
    bool loading() const { return mode_ == Mode::Load; }
    FieldContext* context() const { return ctx_; }

    template <class T>
    Fields& operator()(const char* name, T& value);

    // A string (or list of strings) naming an asset; checked to exist.
    template <class T>
    Fields& Asset(const char* name, T& value, AssetKind kind);

private:
    template <class T>
    void LoadValue(const nlohmann::json& j, T& value, const std::string& field);
    template <class T>
    nlohmann::json DumpValue(const T& value);

    Mode mode_;
    nlohmann::json& node_;
    FieldContext* ctx_;
};

namespace fields_detail {
template <class T, class = void>
struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(std::declval<T&>().Describe(std::declval<Fields&>()))>>
    : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
// Finds a component of the given type on an object (defined in Fields.cpp for Component).
Component* FindComponentByTypeId(SceneObject* obj, const std::function<bool(Component*)>& isType);
std::string PathOf(SceneObject* obj);
}  // namespace fields_detail

template <class T>
Fields& Fields::operator()(const char* name, T& value) {
    if (mode_ == Mode::Load) {
        if (node_.is_object() && node_.contains(name)) LoadValue(node_[name], value, name);
    } else {
        node_[name] = DumpValue(value);
    }
    return *this;
}

template <class T>
Fields& Fields::Asset(const char* name, T& value, AssetKind kind) {
    (*this)(name, value);
    if (mode_ != Mode::Load || !ctx_ || !ctx_->assetExists) return *this;
    auto check = [&](const std::string& s) {
        if (!s.empty() && !ctx_->assetExists(kind, s)) ctx_->Error(name, "missing asset \"" + s + "\"");
    };
    if constexpr (std::is_same_v<T, std::string>) {
        check(value);
    } else {
        for (auto& s : value) check(s);
    }
    return *this;
}

template <class T>
void Fields::LoadValue(const nlohmann::json& j, T& value, const std::string& field) {
    auto bad = [&](const char* expected) {
        if (ctx_) ctx_->Error(field, std::string("expected ") + expected + ", found " + j.dump());
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) value = j.get<bool>(); else bad("true or false");
    } else if constexpr (std::is_enum_v<T>) {
        const auto& names = EnumNames<T>::names;
        if (j.is_string()) {
            for (size_t i = 0; i < names.size(); ++i)
                if (j.get<std::string>() == names[i]) { value = static_cast<T>(i); return; }
            bad("an enum value name");
        } else if (j.is_number_integer() && j.get<long long>() >= 0 &&
                   j.get<long long>() < static_cast<long long>(names.size())) {
            value = static_cast<T>(j.get<int>());
        } else {
            bad("an enum value name");
        }
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (j.is_number()) value = j.get<T>(); else bad("a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) value = j.get<std::string>(); else bad("a string");
    } else if constexpr (std::is_same_v<T, Vec2>) {
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
            value = {j[0].get<float>(), j[1].get<float>()};
        else bad("[x, y]");
    } else if constexpr (std::is_same_v<T, Color>) {
        if (j.is_string() && Color::IsHex(j.get<std::string>().c_str())) value = Color::FromHex(j.get<std::string>().c_str());
        else if (j.is_array() && (j.size() == 3 || j.size() == 4) && j[0].is_number() && j[1].is_number() &&
                 j[2].is_number() && (j.size() == 3 || j[3].is_number()))
            value = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
        else bad("\"#rrggbb\" or [r, g, b, a]");
    } else if constexpr (fields_detail::IsVector<T>::value) {
        if (!j.is_array()) { bad("a list"); return; }
        value.clear();
        value.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) LoadValue(j[i], value[i], field + "[" + std::to_string(i) + "]");
    } else if constexpr (fields_detail::IsStringMap<T>::value) {
        if (!j.is_object()) { bad("an object"); return; }
        value.clear();
        for (auto it = j.begin(); it != j.end(); ++it) LoadValue(*it, value[it.key()], field + "." + it.key());
    } else if constexpr (fields_detail::IsHandle<T>::value) {
        if (!j.is_string()) { bad("a path"); return; }
        std::string path = j.get<std::string>();
        if (!ctx_ || path.empty()) return;
        FieldContext ctx = *ctx_;  // the object may change before the fix runs: keep a copy
        auto fix = [ctx, path, field, &value]() {
            SceneObject* target = ctx.ResolvePath(path);
            if (!target) { ctx.Error(field, "path \"" + path + "\" matches no object"); return; }
            using Target = typename std::remove_reference_t<decltype(*value.get())>;
            if constexpr (std::is_same_v<Target, SceneObject>) {
                value = target->handle();
            } else {
                Target* comp = target->template GetComponent<Target>();
                if (!comp) { ctx.Error(field, "object \"" + path + "\" has no " + Target::kTypeName); return; }
                value = comp->template HandleAs<Target>();
            }
        };
        if (ctx_->pendingRefs) ctx_->pendingRefs->push_back(fix); else fix();
    } else if constexpr (fields_detail::HasDescribe<T>::value) {
        if (!j.is_object()) { bad("an object"); return; }
        nlohmann::json copy = j;
        Fields sub(Mode::Load, copy, ctx_);
        if (ctx_) {
            std::string saved = ctx_->fieldPrefix;
            ctx_->fieldPrefix = saved + field + ".";
            value.Describe(sub);
            ctx_->fieldPrefix = saved;
        } else {
            value.Describe(sub);
        }
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be authored");
    }
}

template <class T>
nlohmann::json Fields::DumpValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        const auto& names = EnumNames<T>::names;
        size_t i = static_cast<size_t>(value);
        return i < names.size() ? nlohmann::json(names[i]) : nlohmann::json(static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return nlohmann::json::array({value.x, value.y});
    } else if constexpr (std::is_same_v<T, Color>) {
        return nlohmann::json::array({value.r, value.g, value.b, value.a});
    } else if constexpr (fields_detail::IsVector<T>::value) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& v : value) a.push_back(DumpValue(v));
        return a;
    } else if constexpr (fields_detail::IsStringMap<T>::value) {
        nlohmann::json o = nlohmann::json::object();
        for (const auto& [k, v] : value) o[k] = DumpValue(v);
        return o;
    } else if constexpr (fields_detail::IsHandle<T>::value) {
        if (!value) return nullptr;
        using Target = typename std::remove_reference_t<decltype(*value.get())>;
        if constexpr (std::is_same_v<Target, SceneObject>) return fields_detail::PathOf(value.get());
        else return fields_detail::PathOf(&value->object());
    } else if constexpr (fields_detail::HasDescribe<T>::value) {
        nlohmann::json o = nlohmann::json::object();
        Fields sub(Mode::Dump, o, ctx_);
        const_cast<T&>(value).Describe(sub);
        return o;
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be dumped");
    }
}

}  // namespace gp
