#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tf {

/// One line that names the file and the field: `Items/pistol.json: recoil.force: must be a number`.
class DefinitionError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Refuses a folder whose files number their entries from 0 (or 1) without gaps, naming the first number
/// that none of them has, as in `Biomes: no file has the BiomeIndex 2; they run from 0 without gaps`.
void requireRun(const std::filesystem::path& folder, std::string_view field, std::vector<int> numbers,
                int first = 0);

/// The lowest and highest value that a field may have, both allowed.
template <class Number>
struct Bounds {
    Number lowest;
    Number highest;
};
template <class Number>
Bounds(Number, Number) -> Bounds<Number>;

/// A place in a JSON definition file. Every failure is a DefinitionError.
///
///     item.name = file.get<std::string>("name");
///     item.mass = file.get("mass", Bounds{0.1f, 50.0f});
///     item.burst = file.get("burst", Bounds{1, 10}, 1);
///     for (const Definition& point : file["outline"].list()) outline.push_back(point.as<Vec2>());
///
/// Values read as bool, int, float, std::string, Vec2 and Vec3 (lists of numbers) or Color ("#rrggbb",
/// "#rrggbbaa", or a list of three or four numbers from 0 to 1).
class Definition final {
public:
    static Definition load(const std::filesystem::path& file);
    /// Every .json file of the folder, in the order of their names. Refuses the folder when one of the
    /// `required` files (names without the extension) is not there.
    static std::vector<Definition> loadFolder(const std::filesystem::path& folder,
                                              std::initializer_list<std::string_view> required = {});
    /// `file` is only the name to report.
    static Definition parse(std::string_view text, const std::filesystem::path& file = "text");

    /// The file's name without folder and extension.
    std::string name() const;

    bool has(std::string_view field) const;
    /// A field that must be there.
    Definition operator[](std::string_view field) const;
    /// The elements of this list.
    std::vector<Definition> list() const;
    /// The elements of a list field; none when it is absent.
    std::vector<Definition> list(std::string_view field) const;

    template <class T>
    T as() const;
    template <class Number>
    Number as(Bounds<Number> bounds) const;

    /// The value that goes with this text.
    template <class T>
    T oneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::vector<std::string_view> names;
        for (const auto& choice : choices) names.push_back(choice.first);
        return choices.begin()[indexIn(names)].second;
    }

    template <class T>
    T get(std::string_view field) const {
        return (*this)[field].as<T>();
    }
    template <class T>
    T get(std::string_view field, T fallback) const {
        return has(field) ? get<T>(field) : fallback;
    }
    template <class Number>
    Number get(std::string_view field, Bounds<Number> bounds) const {
        return (*this)[field].as(bounds);
    }
    template <class Number>
    Number get(std::string_view field, Bounds<Number> bounds, std::type_identity_t<Number> fallback) const {
        return has(field) ? get(field, bounds) : fallback;
    }

    /// Rejects the file, naming this place in it.
    [[noreturn]] void refuse(std::string_view reason) const;

private:
    struct Document;

    Definition(std::shared_ptr<const Document> document, const nlohmann::json& node, std::string place);
    std::size_t indexIn(const std::vector<std::string_view>& names) const;
    void requireObject() const;
    template <class Number>
    void requireWithin(Number lowest, Number highest) const;

    std::shared_ptr<const Document> document_;
    const nlohmann::json* node_;
    std::string place_;
};

template <>
bool Definition::as() const;
template <>
int Definition::as() const;
template <>
float Definition::as() const;
template <>
std::string Definition::as() const;
template <>
Vec2 Definition::as() const;
template <>
Vec3 Definition::as() const;
template <>
Color Definition::as() const;

} // namespace tf
