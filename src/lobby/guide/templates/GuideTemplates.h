#pragma once

class Node;

// The tutorial and the help screens.
void RegisterGuideTemplates();

void BuildGuideDialog(Node& root);
void BuildGuideTipDialog(Node& root);
void BuildHowToPlayDialog(Node& root);
