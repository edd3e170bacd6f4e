# The game itself, beside its images and audio folders.
add_executable(talvor4 ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(talvor4 PRIVATE talvor4_window talvor4_startup talvor4_sound talvor4_rules Qt6::Widgets)
set_target_properties(talvor4 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TALVOR4_GAME_DIR})
add_dependencies(talvor4 talvor4_assets)

# The game's icon travels inside the executable: every window shows it,
# wherever the game was unpacked.
file(GLOB talvor4_icons ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/*/apps/talvor4.png)
qt_add_resources(talvor4 talvor4_icons PREFIX /icons BASE ${PROJECT_SOURCE_DIR}/assets/icons/hicolor
                 FILES ${talvor4_icons})
