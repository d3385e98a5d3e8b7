# wxWidgets 3.2 (GTK3) as one interface target, tavel_wx. Its headers come in
# as system headers, so the project's warnings stay about the project's code.
if(NOT TARGET tavel_wx)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS xrc html adv net xml core base)
  add_library(tavel_wx INTERFACE)
  target_include_directories(tavel_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(tavel_wx INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(tavel_wx INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(tavel_wx INTERFACE ${wxWidgets_LIBRARIES})
endif()
