# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build tree.
# At -O1 the instrumented tests run much faster than at -O0, and with line
# tables only (-g1, which still name every frame of a report, inlined ones
# included) the build compiles about as fast as -O0 with full debug
# information. Both come after the build type's own flags, so they win.
if(TAVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
