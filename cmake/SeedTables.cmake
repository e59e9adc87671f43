# Embeds Classes/data/seed/<TABLE>.txt in "SeedTables.inc", as a list of {name, text} initialisers.

file(GLOB seed_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Classes/data/seed/*.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${seed_files})

set(seed_tables "")
foreach(file IN LISTS seed_files)
  cmake_path(GET file STEM table)
  file(READ ${file} text)
  string(APPEND seed_tables "{\"${table}\", R\"seed(${text})seed\"},\n")
endforeach()
file(CONFIGURE OUTPUT generated/SeedTables.inc CONTENT "@seed_tables@" @ONLY)
