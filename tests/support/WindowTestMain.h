// Compiled into every window test (tocarra_add_qtest) after the precompiled header: the main
// of the test file (QTEST_MAIN) takes the name by which the window-test executable of its
// folder runs it, TOCARRA_WINDOW_TEST_ENTRY. (Qt renames main the same way where a platform
// needs it.)
#define main TOCARRA_WINDOW_TEST_ENTRY
