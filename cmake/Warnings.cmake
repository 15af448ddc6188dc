# Every target of ours builds with warnings as errors; third-party headers come in as system headers.
function(curbstorm_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Werror
        -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
        -Wno-missing-field-initializers)
endfunction()

# The precompiled header keeps ccache hits when its timestamp changes.
function(curbstorm_pch target)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/Precompiled.h)
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
endfunction()
