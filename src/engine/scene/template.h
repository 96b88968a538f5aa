#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tf {

class GameObject;

/// A recipe for an object and everything below it. Copies share the recipe. The default is no template.
class Template {
public:
    /// Furnishes a fresh root, which stands at the origin until the builder returns.
    using Builder = std::function<void(GameObject&)>;

    Template() = default;
    /// The `id` tells templates of one name apart; it defaults to the name.
    Template(std::string name, Builder build, std::string id = {});

    explicit operator bool() const { return recipe_ != nullptr; }
    const std::string& name() const { return recipe().name; }
    const std::string& id() const { return recipe().id; }
    void build(GameObject& root) const { recipe().build(root); }
    bool operator==(const Template& other) const {
        return *this && other ? id() == other.id() : !*this && !other;
    }

private:
    struct Recipe {
        std::string name;
        std::string id;
        Builder build;
    };
    const Recipe& recipe() const;

    std::shared_ptr<const Recipe> recipe_;
};

/// The templates that are asked for by id: by a definition file, or by a server that spawns one.
class TemplateLibrary final {
public:
    using Entries = std::map<std::string, Template, std::less<>>;

    void add(const Template& entry) { entries_.insert_or_assign(entry.id(), entry); }
    /// No template if the id is unknown.
    Template find(std::string_view id) const;
    const Entries& all() const { return entries_; }

private:
    Entries entries_;
};

} // namespace tf
