# The `assets` target: cooks art/ into build/assets, and copies data/ beside what it cooked.

if(CHIRPO_BAKED)
    file(CREATE_LINK ${CHIRPO_BAKED} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
    add_custom_target(assets)
    return()
endif()

add_folder(baker art/baker USES engine ${BAKER_LIBRARIES} OPTIMISED)
file(GLOB_RECURSE RECIPES CONFIGURE_DEPENDS art/recipes/*.cpp)
add_executable(chirpo-bake art/baker/main.cpp ${RECIPES})
target_link_libraries(chirpo-bake PRIVATE baker)

add_custom_target(assets ALL
    COMMAND chirpo-bake ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/assets
    COMMENT "Baking art"
    USES_TERMINAL)

add_executable(chirpo-look tools/look/main.cpp)
target_link_libraries(chirpo-look PRIVATE engine)
add_dependencies(chirpo-look assets)
