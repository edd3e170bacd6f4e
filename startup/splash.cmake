# The splash window, the picture loaders (bitmap through Qt, JPEG through libjpeg)
# and the standard error box.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)

add_library(talvor4_startup STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationTitle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ErrorBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlushDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JpegPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TSplashScreen.cpp)
target_link_libraries(talvor4_startup
  PUBLIC Qt6::Widgets
  PRIVATE JPEG::JPEG talvor4_sound PkgConfig::XCB)
