# Tests of the reports, help, about box, patch notice and placement settings.
target_sources(tv_shell_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/report_fixture.cpp
)
target_link_libraries(tv_shell_tests PRIVATE tv_shell_ui)
