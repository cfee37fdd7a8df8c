# Tests of the new-season reset and the two address editors, added to this folder's program.
target_sources(tv_maintenance_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/address_editors_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/new_season_reset_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reset_stats_screen_test.cpp
)
# The failure tests lock a table from a second connection.
target_link_libraries(tv_maintenance_tests PRIVATE SQLiteCpp)
