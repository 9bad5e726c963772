# pos_layer(<name> DIRS <folders...> DEPS <targets...>)
# One static library per layer, made of every .cpp under its folders. A layer
# with no sources yet becomes an interface library that forwards its
# dependencies, so the layers above it link the same way either way.
function(pos_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# pos_test_dir(<folder> LIBS <targets...> [TZ] [ZONES <zones...>])
# One GoogleTest executable per test folder, made of its *_test.cpp files
# (and any helper .cpp beside them). With TZ the tests run twice, under
# Asia/Shanghai and under UTC; ZONES adds further zones to those two (such as
# America/New_York, whose daylight-saving changes the other two lack).
function(pos_test_dir dir)
  cmake_parse_arguments(T "TZ" "" "LIBS;ZONES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "test_${dir}")
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock testmain)
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # Where the sources lie, for tests that read the bundled pictures.
  target_compile_definitions(${exe} PRIVATE POS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(envs "QT_QPA_PLATFORM=offscreen")
  if(T_TZ OR T_ZONES)
    foreach(zone Asia/Shanghai UTC ${T_ZONES})
      string(REPLACE "/" "_" tag ${zone})
      add_test(NAME ${exe}_${tag} COMMAND ${exe})
      # Each run writes its screenshots to a folder of its own, so the
      # zones can run side by side.
      set_tests_properties(${exe}_${tag} PROPERTIES TIMEOUT 900 ENVIRONMENT
        "${envs};TZ=${zone};POS_SCREEN_DIR=${CMAKE_BINARY_DIR}/screens/${exe}_${tag}")
    endforeach()
  else()
    add_test(NAME ${exe} COMMAND ${exe})
    set_tests_properties(${exe} PROPERTIES TIMEOUT 900 ENVIRONMENT
      "${envs};POS_SCREEN_DIR=${CMAKE_BINARY_DIR}/screens/${exe}")
  endif()
endfunction()
