# The programs that make content during the build: vantoro-model, vantoro-pack and vantoro-chime. What they make does
# not depend on the sanitizers, and the model library, where the packer spends its time, is optimised in every build.
# A build may still take the tools of another preset's build, as the ThreadSanitizer build takes those of the check
# build, under which they run faster: VANTORO_TOOLS_PRESET names that preset, and this build has it configure and bring
# its tools up to date before it uses them. Empty, the tools are this build's own targets.
set(VANTORO_TOOLS_PRESET "" CACHE STRING "The preset whose build makes the content tools, or empty for this build")

set(VANTORO_CONTENT_TOOLS vantoro-model vantoro-pack vantoro-chime)
if(VANTORO_TOOLS_PRESET)
    set(tools_build ${PROJECT_SOURCE_DIR}/build/${VANTORO_TOOLS_PRESET})
    set(programs "")
    foreach(tool ${VANTORO_CONTENT_TOOLS})
        set(VANTORO_${tool} ${tools_build}/bin/${tool})
        list(APPEND programs ${tools_build}/bin/${tool})
    endforeach()
    # Runs at every build; the tools' build decides what is out of date, and their users follow only if a tool changed.
    list(JOIN VANTORO_CONTENT_TOOLS , targets)
    add_custom_target(content_tools BYPRODUCTS ${programs} USES_TERMINAL VERBATIM
        COMMAND ${CMAKE_COMMAND} -D SOURCE=${PROJECT_SOURCE_DIR} -D PRESET=${VANTORO_TOOLS_PRESET} -D BUILD=${tools_build}
                -D TARGETS=${targets} -P ${PROJECT_SOURCE_DIR}/cmake/build_tools.cmake
        COMMENT "Bringing the content tools of ${VANTORO_TOOLS_PRESET} up to date")
else()
    foreach(tool ${VANTORO_CONTENT_TOOLS})
        set(VANTORO_${tool} ${tool})
    endforeach()
endif()

# Leaves this build's own copies of the tools out of `all` when another build makes the ones that run.
function(vantoro_content_tool target)
    if(VANTORO_TOOLS_PRESET)
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
endfunction()
