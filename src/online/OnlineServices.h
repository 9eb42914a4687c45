#pragma once

// Hands the online services to the layers below, which cannot name them: the application
// object's makers of the mail and the backup service, the archive the database repair
// takes first, and the error report of the About window. The program's entry calls it
// once before the application object starts.
void registerOnlineServices();
