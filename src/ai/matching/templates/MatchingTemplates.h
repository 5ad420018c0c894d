/*
 * Declares the function that makes the matching dialog known to the DialogManager.
 */
#pragma once

void RegisterMatchingTemplates();
