set(TIFFIN_COMMON_HEADERS
    <algorithm> <cmath> <coroutine> <functional> <memory> <optional> <vector>
    <QColor> <QDateTime> <QFont> <QHash> <QImage> <QJsonArray> <QJsonObject> <QPointer> <QProperty> <QQmlComponent>
    <QQmlEngine> <QQuickItem> <QRegularExpression> <QUrl>)

# One precompiled header serves all modules.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(tiffin_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(tiffin_precompiled PUBLIC Qt6::Quick)
target_precompile_headers(tiffin_precompiled PRIVATE ${TIFFIN_COMMON_HEADERS})

# Makes the current folder the static library tiffin_<name> and the QML module Tiffin.<Name>.
# Every source below the folder belongs to it, except a main.cpp. The other arguments are libraries to link.
function(tiffin_module Name)
    string(TOLOWER "tiffin_${Name}" target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE scenes CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)

    # Scenes sit beside their components on disk, but form one flat module.
    foreach(scene IN LISTS scenes)
        cmake_path(GET scene FILENAME alias)
        set_source_files_properties(${scene} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()

    # moc runs again only when a file that it already knows changes, so it would miss a new header.
    if(NOT sources STREQUAL "${${target}_known_sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_known_sources "${sources}" CACHE INTERNAL "")
    endif()

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI Tiffin.${Name} VERSION 1.0 RESOURCE_PREFIX / QML_FILES ${scenes} NO_LINT)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${ARGN})
    target_precompile_headers(${target} REUSE_FROM tiffin_precompiled)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND "-I")
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                 APPEND PROPERTY COMPILE_OPTIONS ${folders})
endfunction()
