/*
 * Reads JSON files into Definition values, each of which holds a share of the parsed document, a
 * pointer to one node in it and the path to that node. load passes the text to parse, which yields
 * the root; operator[] and list step down to child nodes and extend the path; as checks a node and
 * converts it. Checks that fail end in fail, mostly by way of refuse, which adds the path to the
 * message.
 */
#include "engine/services/definition.h"

#include "engine/services/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace tf {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Const once parsed, and owned jointly by the Definitions that point into it, so their node
// pointers stay valid even after the root Definition is gone.
struct Definition::Document {
    fs::path file;
    Json root;
};

namespace {

[[noreturn]] void fail(const fs::path& file, std::string_view reason) {
    std::string line = fmt::format("{}: {}", file.string(), reason);
    // A file name or a parser message may hold line breaks, and the error must stay on one line.
    // The letter is unsigned so that UTF-8 bytes above 127 do not count as negative and get
    // blanked.
    std::ranges::replace_if(
        line, [](unsigned char letter) { return letter < ' '; }, ' ');
    throw DefinitionError(line);
}

/// The parser's message without the code in brackets that it starts with.
std::string_view plainMessage(const Json::exception& error) {
    const std::string_view message = error.what();
    // Without a space, find gives npos, and npos + 1 wraps to 0, so the whole message is kept.
    return message.substr(message.find(' ') + 1);
}

// Six digits get an opaque alpha: "#ff8000" becomes "#ff8000ff", which reads as red 1, green
// 128/255, blue 0 and alpha 1.
std::optional<Color> parseHexColor(std::string text) {
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    if (text.size() != std::string_view("#rrggbbaa").size() || text.front() != '#') return std::nullopt;

    constexpr int hexadecimal = 16;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that some character was no hexadecimal digit. Eight digits
    // cannot overflow 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, hexadecimal).ptr != end) return std::nullopt;

    const auto channel = [bits](int byte) { return static_cast<float>((bits >> (8 * byte)) & 0xff) / 0xff; };
    return Color{channel(3), channel(2), channel(1), channel(0)};
}

} // namespace

Definition::Definition(std::shared_ptr<const Document> document, const Json& node, std::string place)
    : document_(std::move(document)), node_(&node), place_(std::move(place)) {}

Definition Definition::load(const fs::path& file) {
    const auto text = readFile(file);
    if (!text) fail(file, "cannot be read: " + whyUnreadable(file));
    return parse(*text, file);
}

std::vector<Definition> Definition::loadFolder(const fs::path& folder,
                                               std::initializer_list<std::string_view> required) {
    std::error_code error;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) fail(folder, error.message());
    // The system lists a folder in no particular order; sorting makes the result the same on every
    // machine.
    std::ranges::sort(files);
    // Checked before any file is parsed, so a missing file is reported ahead of a mistake in
    // another one.
    for (const std::string_view name : required) {
        const fs::path file = folder / (std::string(name) + ".json");
        if (std::ranges::find(files, file) == files.end()) fail(file, "is missing");
    }

    std::vector<Definition> definitions;
    for (const fs::path& file : files) definitions.push_back(load(file));
    return definitions;
}

Definition Definition::parse(std::string_view text, const fs::path& file) {
    try {
        const auto document = std::make_shared<const Document>(Document{file, Json::parse(text)});
        return {document, document->root, ""};
    } catch (const Json::exception& error) {
        fail(file, plainMessage(error));
    }
}

std::string Definition::name() const {
    return document_->file.stem();
}

bool Definition::has(std::string_view field) const {
    // Asking a list or a number for a field is an error in the file, not a plain "no".
    requireObject();
    return node_->contains(field);
}

Definition Definition::operator[](std::string_view field) const {
    // Built before the check, so that a missing field is reported by its full path, such as
    // "recoil.force".
    std::string place = place_.empty() ? std::string(field) : fmt::format("{}.{}", place_, field);
    if (!has(field)) fail(document_->file, place + ": is missing");
    return {document_, *node_->find(field), std::move(place)};
}

std::vector<Definition> Definition::list() const {
    if (!node_->is_array()) refuse("must be a list");
    std::vector<Definition> elements;
    elements.reserve(node_->size());
    for (const Json& element : *node_) {
        // The size so far is the index of the element being added: the third one of "outline"
        // becomes "outline[2]".
        elements.push_back({document_, element, fmt::format("{}[{}]", place_, elements.size())});
    }
    return elements;
}

std::vector<Definition> Definition::list(std::string_view field) const {
    // Only an absent field counts as empty. One that is there but is no list, null included, is
    // refused.
    return has(field) ? (*this)[field].list() : std::vector<Definition>();
}

/// Also refuses what is not finite, which the parser makes of a number beyond any type.
template <class Number>
void Definition::requireWithin(Number lowest, Number highest) const {
    const double value = node_->get<double>();
    // Written as a negation because comparisons with NaN are false, so NaN is refused too.
    if (!(value >= static_cast<double>(lowest) && value <= static_cast<double>(highest)))
        refuse(fmt::format("must be from {} to {}, not {}", lowest, highest, value));
}

template <>
bool Definition::as() const {
    if (!node_->is_boolean()) refuse("must be true or false");
    return node_->get<bool>();
}

template <>
int Definition::as() const {
    // Goes by how the number is written: 3 passes, but 3.0 is refused.
    if (!node_->is_number_integer()) refuse("must be a whole number");
    // The parser keeps wider integers, so 3000000000 must be stopped here before get narrows it.
    requireWithin(std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max());
    return node_->get<int>();
}

template <>
float Definition::as() const {
    if (!node_->is_number()) refuse("must be a number");
    requireWithin(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
    return node_->get<float>();
}

template <>
std::string Definition::as() const {
    if (!node_->is_string()) refuse("must be a text");
    return node_->get<std::string>();
}

/// Compared before narrowing, so that a number too large for the type gets the same message as one that is
/// merely too large for the field.
template <class Number>
Number Definition::as(Bounds<Number> bounds) const {
    // Anything but a number skips this and gets its message from as below. With bounds 1 and 10
    // for an int, 20 fails here, while 2.5 passes and is then refused as not whole.
    if (node_->is_number()) requireWithin(bounds.lowest, bounds.highest);
    return as<Number>();
}

// The template's body is only in this file, so a further number type needs its own line here to
// link.
template int Definition::as(Bounds<int>) const;
template float Definition::as(Bounds<float>) const;

template <>
Vec2 Definition::as() const {
    const auto numbers = list();
    if (numbers.size() != 2) refuse("must be a list of two numbers");
    return {numbers[0].as<float>(), numbers[1].as<float>()};
}

template <>
Vec3 Definition::as() const {
    const auto numbers = list();
    if (numbers.size() != 3) refuse("must be a list of three numbers");
    return {numbers[0].as<float>(), numbers[1].as<float>(), numbers[2].as<float>()};
}

template <>
Color Definition::as() const {
    if (node_->is_string()) {
        if (const auto color = parseHexColor(as<std::string>())) return *color;
    } else if (node_->is_array() && (node_->size() == 3 || node_->size() == 4)) {
        const auto numbers = list();
        const auto channel = [&](std::size_t index) {
            // A list of three has no index 3, so its alpha becomes 1.
            return index < numbers.size() ? numbers[index].as(Bounds{0.0f, 1.0f}) : 1.0f;
        };
        return {channel(0), channel(1), channel(2), channel(3)};
    }
    // Reached by a malformed text as well as by a wrong type or length.
    refuse("must be a colour: \"#rrggbb\", \"#rrggbbaa\" or a list of three or four numbers");
}

void Definition::refuse(std::string_view reason) const {
    fail(document_->file, place_.empty() ? std::string(reason) : fmt::format("{}: {}", place_, reason));
}

// The names must be in the order of the caller's choices, since oneOf uses the result as an index
// into them.
std::size_t Definition::indexIn(const std::vector<std::string_view>& names) const {
    const auto match = std::ranges::find(names, as<std::string>());
    if (match == names.end()) refuse(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<std::size_t>(match - names.begin());
}

// Counts up through the sorted numbers. For 0, 1, 1, 3 the expected number rises to 2 and stops at
// the 3; as 2 is less than 0 + 4, the folder is refused for lacking 2. Duplicates therefore fail
// even without a gap: 0, 1, 1 also lacks 2. An empty list passes.
void requireRun(const fs::path& folder, std::string_view field, std::vector<int> numbers, int first) {
    std::ranges::sort(numbers);
    int expected = first;
    for (const int number : numbers) {
        if (number > expected) break;
        if (number == expected) ++expected;
    }
    if (expected < first + std::ssize(numbers))
        fail(folder,
             fmt::format("no file has the {} {}; they run from {} without gaps", field, expected, first));
}

void Definition::requireObject() const {
    if (!node_->is_object()) refuse("must be an object with fields");
}

} // namespace tf
