# The layers of the build, enforced by what each target can see:
#  - nrbf/ sees only itself;
#  - platform/ sees itself and nrbf/, never a game folder;
#  - game code sees the whole tree but neither SDL nor Box2D: their headers are shadowed by
#    headers that stop the build with a message saying where the code belongs.
set(FLOE_VIEWS ${CMAKE_BINARY_DIR}/include-views)

# A folder holding links to the given source folders, used as an include root.
function(floe_include_view name)
  set(view ${FLOE_VIEWS}/${name})
  file(MAKE_DIRECTORY ${view})
  foreach(dir ${ARGN})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${view}/${dir} SYMBOLIC)
  endforeach()
endfunction()

floe_include_view(nrbf nrbf)
floe_include_view(platform platform nrbf)

# Every SDL2 and Box2D header, shadowed for the game's targets.
set(FLOE_FORBIDDEN ${FLOE_VIEWS}/forbidden)
function(floe_forbid_headers system_dir prefix library)
  file(GLOB headers RELATIVE ${system_dir} ${system_dir}/*.h)
  foreach(header ${headers})
    set(message "${library} is reached only through platform/: include a platform header instead")
    foreach(path ${prefix}/${header} ${header})
      file(WRITE ${FLOE_FORBIDDEN}/${path} "#error \"${message}\"\n")
    endforeach()
  endforeach()
endfunction()
foreach(dir ${SDL2_INCLUDE_DIRS})
  if(EXISTS ${dir}/SDL.h)
    floe_forbid_headers(${dir} SDL2 SDL2)
  endif()
endforeach()
get_target_property(FLOE_BOX2D_INCLUDES box2d::box2d INTERFACE_INCLUDE_DIRECTORIES)
if(NOT FLOE_BOX2D_INCLUDES)
  set(FLOE_BOX2D_INCLUDES /usr/include)
endif()
foreach(dir ${FLOE_BOX2D_INCLUDES})
  if(EXISTS ${dir}/box2d/box2d.h)
    floe_forbid_headers(${dir}/box2d box2d Box2D)
  endif()
endforeach()

# Game code: the whole tree, with SDL and Box2D shadowed.
function(floe_game_code target)
  target_include_directories(${target} BEFORE PRIVATE ${FLOE_FORBIDDEN})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()
