# Runs beside the game's pictures, which the window finds from its executable's folder.
add_executable(bench_window ${CMAKE_CURRENT_LIST_DIR}/WindowBench.cpp)
target_link_libraries(bench_window PRIVATE talvor4_window talvor4_pawns talvor4_startup talvor4_rules
                                           Qt6::Widgets benchmark::benchmark)
set_target_properties(bench_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TALVOR4_GAME_DIR})
add_dependencies(bench_window talvor4_assets)
add_dependencies(bench bench_window)
