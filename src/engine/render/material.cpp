/*
 * Gives access by name to a material's strength and tint, checking the name first so that a wrong
 * one throws before anything changes.
 */
#include "engine/render/material.h"

#include "engine/scene/ref.h"

#include <string>

namespace tf {
namespace {

void expect(std::string_view parameter, std::string_view known) {
    if (parameter != known) throw MissingReference("a material has no parameter " + std::string(parameter));
}

} // namespace

float Material::getFloat(std::string_view parameter) const {
    // Strength is the only float, so asking for the colour's name here throws too.
    expect(parameter, effectSwitch);
    return strength;
}

void Material::setFloat(std::string_view parameter, float value) {
    expect(parameter, effectSwitch);
    strength = value;
}

void Material::setColor(std::string_view parameter, Color value) {
    expect(parameter, mainColor);
    tint = value;
}

} // namespace tf
