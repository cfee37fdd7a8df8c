# Reports, help, about box, patch notice and the placement settings, added to the shell's two
# libraries (included at the end of CMakeLists.txt).
# Rules (report content, trends ranking, settings arithmetic, system-information choice): Qt Core.
target_sources(tv_shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/about/system_info.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reports/report_definitions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reports/report_html.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reports/trends.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/program_settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/window_placement.cpp
)
target_link_libraries(tv_shell PUBLIC tv_matchup tv_data tv_common Qt6::Core)

# Windows: the report printer, preview and runner, the help window, the about box.
target_sources(tv_shell_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/about/about_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/about/patch_notice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help/help_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reports/report_preview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reports/report_printer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reports/report_runner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/placement_saver.cpp
)
target_link_libraries(tv_shell_ui PUBLIC tv_shell tv_common_ui Qt6::Widgets Qt6::PrintSupport)

# The help pages, one per screen, bundled under qrc:/help.
set(tv_help_folder ${PROJECT_SOURCE_DIR}/resources/help)
qt_add_resources(tv_shell_ui "help_pages" PREFIX "/help" BASE ${tv_help_folder} FILES
    ${tv_help_folder}/about.html
    ${tv_help_folder}/backup.html
    ${tv_help_folder}/enter_statistics.html
    ${tv_help_folder}/export_season.html
    ${tv_help_folder}/import_results.html
    ${tv_help_folder}/import_schedule.html
    ${tv_help_folder}/index.html
    ${tv_help_folder}/line_manager.html
    ${tv_help_folder}/main_window.html
    ${tv_help_folder}/reports.html
    ${tv_help_folder}/reset.html
    ${tv_help_folder}/restore.html
    ${tv_help_folder}/schedule_entry.html
    ${tv_help_folder}/standings.html
    ${tv_help_folder}/team_matchup.html
    ${tv_help_folder}/weather_manager.html
    ${tv_help_folder}/weekly_scores.html
)
