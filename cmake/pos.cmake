# pos_layer(<name> DIRS <folders...> [EXCLUDE <folders...>] DEPS <targets...>)
# One library per layer (static, or shared where POS_LAYER_KIND says so),
# made of every .cpp under its folders but those under EXCLUDE. A layer with no sources yet becomes an
# interface library that forwards its dependencies, so the layers above it
# link the same way either way.
function(pos_layer name)
  cmake_parse_arguments(L "SHARED_TWIN" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/")
  endforeach()
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp AND L_SHARED_TWIN AND NOT POS_LAYER_KIND STREQUAL "SHARED")
    # Compiled once; the static library the programs link and a shared one
    # for the loadable modules (pos_module) are both made of these objects.
    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name}_objects PUBLIC ${L_DEPS})
    set_target_properties(${name}_objects PROPERTIES AUTOMOC OFF)
    add_library(${name} ${POS_LAYER_KIND} $<TARGET_OBJECTS:${name}_objects>)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    set(shared_deps)
    foreach(dep IN LISTS L_DEPS)
      if(TARGET ${dep}_shared)
        list(APPEND shared_deps ${dep}_shared)
      else()
        list(APPEND shared_deps ${dep})
      endif()
    endforeach()
    add_library(${name}_shared SHARED $<TARGET_OBJECTS:${name}_objects>)
    target_include_directories(${name}_shared PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name}_shared PUBLIC ${shared_deps})
    set_target_properties(${name}_shared PROPERTIES OUTPUT_NAME ${name}
      LIBRARY_OUTPUT_DIRECTORY ${POS_MODULE_DIR}
      BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
  elseif(cpp)
    add_library(${name} ${POS_LAYER_KIND} ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
    set_property(GLOBAL APPEND PROPERTY POS_LAYERS ${name})
    if(L_SHARED_TWIN)
      # the layers are shared already: the modules link them as they are
      add_library(${name}_shared ALIAS ${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# pos_module(<name> DIRS <folders...> DEPS <targets...>)
# A loadable library (CMake MODULE) made of every .cpp under its folders,
# written to the modules' folder beside the programs (POS_MODULE_DIR), that
# exports only its C entry point (the one symbol it marks visible). It links the shared twins of the layers it
# names, which it finds beside itself.
function(pos_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} MODULE ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set(deps)
  foreach(dep IN LISTS M_DEPS)
    if(TARGET ${dep}_shared)
      list(APPEND deps ${dep}_shared)
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${deps})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF PREFIX "lib"
    LIBRARY_OUTPUT_DIRECTORY ${POS_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
  # GLib-based libraries use the words Qt would take as keywords
  target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS)
endfunction()

# pos_test_dir(<folder> LIBS <targets...> [TZ] [ZONES <zones...>] [LISTS])
# One GoogleTest executable per test folder, made of its *_test.cpp files
# (and any helper .cpp beside them). With TZ the tests run twice, under
# Asia/Shanghai and under UTC; ZONES adds further zones to those two (such as
# America/New_York, whose daylight-saving changes the other two lack). With
# LISTS every run is made twice, the test POS server sending its lists once
# as plain arrays and once as flex.messaging.io.ArrayCollection, as a Java
# server does (POS_LIST_ENCODING=array|collection).
function(pos_test_dir dir)
  cmake_parse_arguments(T "TZ;LISTS" "SHARDS" "LIBS;ZONES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "test_${dir}")
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock testmain)
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # "-": one run that sets nothing
  set(zones -)
  if(T_TZ OR T_ZONES)
    set(zones Asia/Shanghai UTC ${T_ZONES})
  endif()
  set(encodings -)
  if(T_LISTS)
    set(encodings array collection)
  endif()
  # One run per zone and list encoding; each writes its screenshots to a
  # folder of its own, so the runs can go side by side.
  foreach(zone IN LISTS zones)
    foreach(encoding IN LISTS encodings)
      set(name ${exe})
      set(envs "QT_QPA_PLATFORM=offscreen")
      if(NOT zone STREQUAL "-")
        string(REPLACE "/" "_" tag ${zone})
        string(APPEND name "_${tag}")
        list(APPEND envs "TZ=${zone}")
      endif()
      if(NOT encoding STREQUAL "-")
        string(APPEND name "_${encoding}")
        list(APPEND envs "POS_LIST_ENCODING=${encoding}")
      endif()
      # a long program runs as several shards side by side (GoogleTest's own
      # sharding: each shard a disjoint part of the tests)
      set(shards 1)
      if(T_SHARDS)
        set(shards ${T_SHARDS})
      endif()
      math(EXPR last "${shards} - 1")
      foreach(shard RANGE ${last})
        set(entry ${name})
        set(entry_envs ${envs})
        if(shards GREATER 1)
          string(APPEND entry "_${shard}")
          list(APPEND entry_envs "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${shard}")
        endif()
        if(POS_SANITIZE)
          # the leak checker's own breakdowns at exit are retried once
          add_test(NAME ${entry} COMMAND ${CMAKE_SOURCE_DIR}/scripts/run-test.sh $<TARGET_FILE:${exe}>)
        else()
          add_test(NAME ${entry} COMMAND ${exe})
        endif()
        set_tests_properties(${entry} PROPERTIES TIMEOUT 900 ENVIRONMENT
          "${entry_envs};POS_SCREEN_DIR=${CMAKE_BINARY_DIR}/screens/${entry}")
      endforeach()
    endforeach()
  endforeach()
endfunction()
