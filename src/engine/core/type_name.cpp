/*
 * Asks the C++ ABI library for the readable form of a type's name, then cuts off the scope in
 * front of it.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tf {

std::string nameOf(const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, so free must release it. On failure it
    // gives null, and the raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search runs back from the first '<', so that scopes inside template arguments are left
    // alone: "tf::Ref<tf::Game>" gives "Ref<tf::Game>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace tf
