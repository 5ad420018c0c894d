#pragma once

// The screens of the local stand-ins: the placeholder ad and the sign-in phrase.
void RegisterStandInTemplates();
