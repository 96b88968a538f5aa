/*
 * Makes the recipe that copies of a template share, and looks templates up by id.
 */
#include "engine/scene/template.h"

#include "engine/scene/ref.h"

namespace tf {

Template::Template(std::string name, Builder build, std::string id) {
    // Must come before the moves below, which may leave the name empty.
    if (id.empty()) id = name;
    recipe_ = std::make_shared<const Recipe>(Recipe{std::move(name), std::move(id), std::move(build)});
}

const Template::Recipe& Template::recipe() const {
    if (!recipe_) throw MissingReference("used a template that was never set");
    return *recipe_;
}

Template TemplateLibrary::find(std::string_view id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? Template{} : found->second;
}

} // namespace tf
