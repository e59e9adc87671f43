# cmake -DASSETS=DIRECTORY -P ListAssets.cmake
# Writes DIRECTORY/contents.txt, the name of every file that the build put there, one a line. The game checks at
# start-up that each is there, and so tells a partial install from a whole one.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ASSETS} ${ASSETS}/*)
list(REMOVE_ITEM files contents.txt .baked)
list(SORT files)
list(JOIN files "\n" text)
file(WRITE ${ASSETS}/contents.txt.new "${text}\n")
file(COPY_FILE ${ASSETS}/contents.txt.new ${ASSETS}/contents.txt ONLY_IF_DIFFERENT)
file(REMOVE ${ASSETS}/contents.txt.new)
