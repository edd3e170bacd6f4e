# The sound player and the lookup of the executable's folder; SDL only, no Qt,
# so anything from the splash screen to a unit test can link it.
add_library(talvor4_sound STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ExecutableFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlSoundPlayer.cpp)
target_link_libraries(talvor4_sound PRIVATE SDL2::SDL2)
