#include "mainwindow/archive/ArchivePage.h"
