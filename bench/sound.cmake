add_executable(bench_sound ${CMAKE_CURRENT_LIST_DIR}/SoundBench.cpp)
target_link_libraries(bench_sound PRIVATE talvor4_sound benchmark::benchmark)
add_dependencies(bench bench_sound)
