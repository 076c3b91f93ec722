# Roboto ships with the app, with its licence.
find_path(ROBOTO_FOLDER Roboto-Bold.ttf PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF REQUIRED)
find_file(ROBOTO_LICENSE Apache-2.0 PATHS /usr/share/common-licenses REQUIRED)

foreach(weight Regular Bold)
  configure_file(${ROBOTO_FOLDER}/Roboto-${weight}.ttf font/Roboto-${weight}.ttf COPYONLY)
endforeach()
configure_file(${ROBOTO_LICENSE} font/LICENSE.txt COPYONLY)
