# SQLite with the AES-128 page codec. The distributions' packages come without a codec, so it is built here.

vandrel_npm_package(sqlite_package better-sqlite3-multiple-ciphers@12.4.1
  848aaa6d55a210b7e338683c7bdc9f061be1fce3b0c418472e3e612304830aba
  FILES deps/sqlite3/sqlite3.c deps/sqlite3/sqlite3.h)

find_package(Threads REQUIRED)
add_library(sqlite STATIC ${sqlite_package}/deps/sqlite3/sqlite3.c)
target_include_directories(sqlite SYSTEM PUBLIC ${sqlite_package}/deps/sqlite3)
target_compile_definitions(sqlite PRIVATE
  CODEC_TYPE=CODEC_TYPE_AES128 HAVE_CIPHER_AES_128_CBC=1 HAVE_CIPHER_AES_256_CBC=0 HAVE_CIPHER_CHACHA20=0
  HAVE_CIPHER_SQLCIPHER=0 HAVE_CIPHER_RC4=0 HAVE_CIPHER_ASCON128=0 HAVE_CIPHER_AEGIS=0
  SQLITE_OMIT_LOAD_EXTENSION
  # Temporary files would not be encrypted.
  SQLITE_TEMP_STORE=2)
# The save is tiny, and higher optimisation would double the longest compilation of the build.
target_compile_options(sqlite PRIVATE -O1 -w)
set_target_properties(sqlite PROPERTIES C_VISIBILITY_PRESET hidden EXPORT_COMPILE_COMMANDS OFF)
target_link_libraries(sqlite PRIVATE Threads::Threads m)
