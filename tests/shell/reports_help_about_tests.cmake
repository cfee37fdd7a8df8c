# Tests of the reports, help, about box, patch notice and placement settings.
target_sources(tv_shell_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/about_box_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/report_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/report_pdf_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/report_runner_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/system_info_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trends_test.cpp
)
target_link_libraries(tv_shell_tests PRIVATE SQLiteCpp)
