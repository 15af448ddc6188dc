# The game: one library over the engine, a folder a subsystem, so that the program, the tools and
# the tests all run the same code.
set(GAME_FOLDERS core run player menus progression screens services editor standins)
set(GAME_SOURCES "")
foreach(folder ${GAME_FOLDERS})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND GAME_SOURCES ${folder_sources})
endforeach()

if(GAME_SOURCES)
    add_library(curbstorm-game STATIC ${GAME_SOURCES})
    target_include_directories(curbstorm-game PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(curbstorm-game PUBLIC engine PRIVATE nlohmann_json::nlohmann_json PkgConfig::PUGIXML)
    curbstorm_warnings(curbstorm-game)
    curbstorm_pch(curbstorm-game)
else()
    add_library(curbstorm-game INTERFACE)
    target_link_libraries(curbstorm-game INTERFACE engine)
endif()
