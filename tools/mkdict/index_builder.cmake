# The bulk index builder as a small static library, shared by the mkdict tool
# and the dictionary tests. Safe to include from more than one place.
if(NOT TARGET mkdict_index)
  add_library(mkdict_index STATIC ${CMAKE_CURRENT_LIST_DIR}/index_builder.cpp)
endif()
