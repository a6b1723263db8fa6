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

# The word game's board files, made and checked from its word list by the game's own board maker.
set(WORD_BOARD_SOURCES word_board board_search board_check word_board_creator word_levels)
list(TRANSFORM WORD_BOARD_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/src/learning/wordgame/)
list(TRANSFORM WORD_BOARD_SOURCES APPEND .cpp)
add_executable(chirpo-boards tools/word_boards/main.cpp ${WORD_BOARD_SOURCES})
target_link_libraries(chirpo-boards PRIVATE engine)
set(WORD_LIST ${PROJECT_SOURCE_DIR}/data/word_game/levels.json)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/word_boards.stamp
    COMMAND chirpo-boards ${WORD_LIST} ${PROJECT_BINARY_DIR}/assets/WordGameBoardFiles
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/word_boards.stamp
    DEPENDS chirpo-boards ${WORD_LIST}
    COMMENT "Making the word game's boards")
add_custom_target(word_boards DEPENDS ${PROJECT_BINARY_DIR}/word_boards.stamp)
add_dependencies(assets word_boards)
