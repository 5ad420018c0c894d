/*
 * Offers the call that registers the sign-in dialog's builder with DialogManager.
 */
#pragma once

void RegisterSigninTemplates();
