set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_POSITION_INDEPENDENT_CODE ON) # the JNI host is a shared library
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual)
if(BRINDLEWICK_WERROR)
    add_compile_options(-Werror)
endif()

# For everything but the baker, which spends its time in other people's libraries.
add_library(sanitizers INTERFACE)
if(BRINDLEWICK_SANITIZE)
    set(flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(sanitizers INTERFACE ${flags})
    target_compile_definitions(sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(sanitizers INTERFACE ${flags})
endif()
