# Prints its own tables: exact solving per phase, Expert in play, the levels' round robin.
add_executable(bench_engine ${CMAKE_CURRENT_LIST_DIR}/EngineBench.cpp)
target_link_libraries(bench_engine PRIVATE talvor4_engine)
set_target_properties(bench_engine PROPERTIES AUTOMOC OFF)
add_dependencies(bench bench_engine)
