# add_layer(NAME FOLDERS folder... USES target...)
#
# Makes one library of everything in the folders. Its include path holds links to those folders and
# nothing else, so an include that points up the layers does not compile.
function(add_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;USES" ${ARGN})
    set(include_root "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${include_root}")
    add_library(${name} STATIC)
    foreach(folder IN LISTS layer_FOLDERS)
        cmake_path(ABSOLUTE_PATH folder)
        cmake_path(GET folder FILENAME link)
        file(CREATE_LINK "${folder}" "${include_root}/${link}" SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_include_directories(${name} PUBLIC "${include_root}")
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
