# The new-season reset and the two address editors, added to this folder's libraries.
target_sources(tv_maintenance PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/new_season_reset.cpp
)
target_sources(tv_maintenance_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/blue_bands_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/line_manager_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reset_stats_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/weather_manager_screen.cpp
)
