add_executable(bench_rules ${CMAKE_CURRENT_LIST_DIR}/RulesBench.cpp)
target_link_libraries(bench_rules PRIVATE talvor4_rules benchmark::benchmark)
add_dependencies(bench bench_rules)
