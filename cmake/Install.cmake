# The program in bin, its assets in share/corvalis, and an entry in the desktop's menu.
install(TARGETS corvalis DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/img ${PROJECT_BINARY_DIR}/font DESTINATION share/corvalis)
foreach(sound bkgsound.mp3 buttonsound.wav alarm.mp3)
  install(FILES ${PROJECT_BINARY_DIR}/sound/${sound} DESTINATION share/corvalis/sound)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/img/AppIcon@2x.png DESTINATION share/icons/hicolor/512x512/apps RENAME corvalis.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/corvalis.desktop DESTINATION share/applications)
