#pragma once

#include <string>
#include <typeinfo>

namespace tf {

/// A class's name as it is written in the code, without the namespace.
std::string nameOf(const std::type_info& type);

} // namespace tf
