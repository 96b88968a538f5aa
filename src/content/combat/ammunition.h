#pragma once

namespace tf {

class TemplateLibrary;

/// Adds the projectiles and casings that the items name.
void addAmmunition(TemplateLibrary& templates);

} // namespace tf
