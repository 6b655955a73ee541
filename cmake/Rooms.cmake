# A room is a folder of src/ and a library. It may include only itself and the rooms that it USES,
# directly or through them; the build fails on any other include.

# precompiled(NAME library... HEADERS header...): headers that many targets share through REUSE_FROM.
function(precompiled name)
    cmake_parse_arguments(arg "" "" HEADERS ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# room(FOLDER [WINDOWS] [USES room...] [LIBRARIES library...]); the target is the folder's last name.
function(room folder)
    cmake_parse_arguments(arg WINDOWS "" "USES;LIBRARIES" ${ARGN})
    cmake_path(GET folder FILENAME name)
    file(GLOB files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(sources ${files})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(visible ${folder})
    foreach(used IN LISTS arg_USES)
        get_target_property(through ${used} VISIBLE_ROOMS)
        list(APPEND visible ${through})
    endforeach()
    list(REMOVE_DUPLICATES visible)

    # The headers that it sees too, since a rule may not reach a screen through them.
    set(seen)
    foreach(room IN LISTS visible)
        file(GLOB headers CONFIGURE_DEPENDS ${room}/*.h)
        list(APPEND seen ${headers})
    endforeach()
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(OUTPUT ${name}.checked
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${folder} "-DVISIBLE=${visible}" -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
        DEPENDS ${seen} ${files} ${check}
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)

    add_library(${name} STATIC ${sources} ${name}.checked)
    set_target_properties(${name} PROPERTIES VISIBLE_ROOMS "${visible}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_USES} ${arg_LIBRARIES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    if(arg_WINDOWS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM window-headers)
    else()
        target_precompile_headers(${name} REUSE_FROM core-headers)
    endif()
endfunction()

# embed(TARGET FOLDER): compiles the data folder FOLDER into the target, as :/FOLDER/...
function(embed target folder)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
    qt_add_resources(${target} ${folder} PREFIX / BASE ${PROJECT_SOURCE_DIR} FILES ${files})
endfunction()
